// The page's canvas holds at most two pixels per CSS pixel: the pictures have no more
// detail to show, and a phone's third pixel would triple the fill work for nothing.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    return Math.min(window.devicePixelRatio || 1, 2);
  },
});
