#pragma once

// Makes the application's style load the icon of a menu bar's extension button (the button that
// appears when the menus do not fit the bar) when the icon is first drawn or measured, instead of
// as each menu bar is built. Loading it reads an image, which has Qt look through its image
// plugins. Everything else the style draws is unchanged. Does nothing when the style does so
// already.
void deferExtensionIcon();
