/* Preloaded into a Qt program under X: at the first image that the program
 * puts on its window (its first painted frame), writes the wall-clock time
 * in nanoseconds to the file named by PREMIERE_IMAGE_FICHIER and ends the
 * process. Qt is run with QT_XCB_NO_MITSHM=1 so that frames go through
 * xcb_put_image. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

typedef xcb_void_cookie_t (*put_image_t)(xcb_connection_t *, uint8_t, xcb_drawable_t, xcb_gcontext_t,
                                         uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t,
                                         uint32_t, const uint8_t *);

xcb_void_cookie_t xcb_put_image(xcb_connection_t *c, uint8_t format, xcb_drawable_t drawable,
                                xcb_gcontext_t gc, uint16_t width, uint16_t height, int16_t dst_x,
                                int16_t dst_y, uint8_t left_pad, uint8_t depth, uint32_t data_len,
                                const uint8_t *data)
{
    put_image_t suivant = (put_image_t)dlsym(RTLD_NEXT, "xcb_put_image");
    xcb_void_cookie_t cookie = suivant(c, format, drawable, gc, width, height, dst_x, dst_y,
                                       left_pad, depth, data_len, data);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    const char *fichier = getenv("PREMIERE_IMAGE_FICHIER");
    FILE *f = fichier ? fopen(fichier, "w") : NULL;
    if (f) {
        fprintf(f, "%lld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
        fclose(f);
    }
    _exit(0);
    return cookie;
}
