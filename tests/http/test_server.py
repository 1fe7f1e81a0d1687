#!/usr/bin/env python3
"""The HTTP server of the client tests: a few fixed replies on 127.0.0.1.

Prints "Serving HTTP on 127.0.0.1 port N" once it listens and stops by itself after a
minute (or on SIGTERM).
"""
import http.server
import signal
import sys
import threading
import time

LIFETIME_S = 60


class Handler(http.server.BaseHTTPRequestHandler):
    def reply(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_GET(self):
        if self.path == "/hello":
            self.reply(200, "hello, 東京駅".encode())
        elif self.path == "/header":
            self.reply(200, self.headers.get("X-Tsumekomi", "").encode())
        elif self.path == "/big":
            self.reply(200, b"x" * 65536)
        elif self.path == "/redirect-home":
            self.redirect("/header")
        elif self.path == "/redirect-away":
            # The same server under another name is another origin.
            self.redirect(f"http://localhost:{self.server.server_address[1]}/header")
        elif self.path == "/loop":
            self.redirect("/loop")
        elif self.path == "/partial":
            # Promise more than is sent, then fall silent: the client's time-out ends it.
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"half a reply")
            self.wfile.flush()
            time.sleep(LIFETIME_S)
        elif self.path == "/slow":
            # Accept and never answer: the client's time-out must end it.
            time.sleep(LIFETIME_S)
        else:
            self.reply(404, b"no such page")

    def log_message(self, *args):
        pass


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(f"Serving HTTP on 127.0.0.1 port {server.server_address[1]}", flush=True)
    time.sleep(LIFETIME_S)


if __name__ == "__main__":
    main()
