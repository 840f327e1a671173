/* Waits, looking every 10 ms, until a viewable window whose name holds TEXT is on the X display
 * (shown) or none is (gone), and prints the moment it saw so, in nanoseconds since the epoch, as
 * `date +%s%N` does. Ends with status 1, saying so, when that takes more than SECONDS, or when
 * the display cannot be reached. One process for the whole wait: starting a program for each look
 * would take longer than the 10 ms between looks.
 * Usage: window_wait shown|gone TEXT SECONDS */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <xcb/xcb.h>

static long long nowNs(void) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

static xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, (uint16_t)strlen(name), name), NULL);
    const xcb_atom_t found = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return found;
}

/* Whether the window's property (a name) holds `text`. */
static int nameHolds(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                     const char* text) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), NULL);
    int holds = 0;
    if (reply != NULL) {
        const int length = xcb_get_property_value_length(reply);
        char name[1025];
        const int kept = length < 1024 ? length : 1024;
        memcpy(name, xcb_get_property_value(reply), (size_t)kept);
        name[kept] = '\0';
        holds = strstr(name, text) != NULL;
        free(reply);
    }
    return holds;
}

/* Whether `window` or a window under it is viewable and named with `text`. */
static int found(xcb_connection_t* connection, xcb_window_t window, const xcb_atom_t names[2],
                 const char* text) {
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), NULL);
    const int viewable = attributes != NULL && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attributes);
    if (viewable && (nameHolds(connection, window, names[0], text) ||
                     nameHolds(connection, window, names[1], text)))
        return 1;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), NULL);
    if (tree == NULL) return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    int any = 0;
    for (int child = 0; child < xcb_query_tree_children_length(tree) && !any; ++child)
        any = found(connection, children[child], names, text);
    free(tree);
    return any;
}

int main(int argc, char** argv) {
    if (argc != 4 || (strcmp(argv[1], "shown") != 0 && strcmp(argv[1], "gone") != 0)) {
        fputs("usage: window_wait shown|gone TEXT SECONDS\n", stderr);
        return 2;
    }
    const int wantShown = strcmp(argv[1], "shown") == 0;
    const char* text = argv[2];
    const long long deadline = nowNs() + atoll(argv[3]) * 1000000000LL;
    xcb_connection_t* connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fputs("window_wait: cannot reach the X display\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t names[2] = {atom(connection, "_NET_WM_NAME"), XCB_ATOM_WM_NAME};
    const struct timespec pause = {0, 10 * 1000 * 1000};
    for (;;) {
        const long long looked = nowNs();
        if (found(connection, root, names, text) == wantShown) {
            printf("%lld\n", looked);
            break;
        }
        if (looked > deadline) {
            fprintf(stderr, "window_wait: after %s s, a window named %s is %s\n", argv[3], text,
                    wantShown ? "still not shown" : "still shown");
            xcb_disconnect(connection);
            return 1;
        }
        nanosleep(&pause, NULL);
    }
    xcb_disconnect(connection);
    return 0;
}
