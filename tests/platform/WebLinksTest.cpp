/*
 * Pins down how texts and links become web addresses: percent-encoding, the share pages built on
 * it, and the conversion of a store link, which gives no value for a link it does not accept.
 */
#include <gtest/gtest.h>

#include "host/desktop/WebLinks.h"

namespace {

TEST(WebLinksTest, ShareTextsTravelPercentEncoded) {
    EXPECT_EQ(WebLinks::percentEncode("a-z_0.9~"), "a-z_0.9~");
    // Encoding works on UTF-8 bytes, so each of the two kanji becomes three groups, and a space
    // becomes %20, not a plus sign. Escaping & and = keeps a text inside its one query parameter.
    EXPECT_EQ(WebLinks::percentEncode("#電車 &x=1?"), "%23%E9%9B%BB%E8%BB%8A%20%26x%3D1%3F");
    EXPECT_EQ(WebLinks::tweet("乗客 #アプリ"),
              "https://twitter.com/intent/tweet?text=%E4%B9%97%E5%AE%A2%20%23%E3%82%A2%E3%83%97%E3%83%AA");
    EXPECT_EQ(WebLinks::facebook("https://play.google.com/store/apps/details?id=a.b"),
              "https://www.facebook.com/sharer/"
              "sharer.php?u=https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3Da.b");
    EXPECT_EQ(WebLinks::line("x y"), "https://line.me/R/share?text=x%20y");
}

// Store links come from the house-ad server: only a plain identifier becomes a page.
TEST(WebLinksTest, AStoreLinkBecomesTheStoresPageOnlyForAPlainIdentifier) {
    EXPECT_EQ(WebLinks::storePage("market://details?id=com.zavedod.other_app2"),
              "https://play.google.com/store/apps/details?id=com.zavedod.other_app2");
    for (const char* link : {"market://details?id=", "market://details?id=a b", "market://details?id=a&b=c",
                             "market://details?id=a;rm -rf /", "market://details?id=a\nb",
                             "market://details?id=.a", "market://details?id=a..b", "market://details?id=a.",
                             "market://details?id=1a", "market://details?id=-a", "https://evil.example/",
                             "javascript:alert(1)", "file:///etc/passwd", "market://search?q=a"}) {
        EXPECT_EQ(WebLinks::storePage(link), std::nullopt) << link;
    }
    // Length counts as well: 256 letters are refused although the letter itself is allowed.
    EXPECT_EQ(WebLinks::storePage("market://details?id=" + std::string(256, 'a')), std::nullopt);
}

}  // namespace
