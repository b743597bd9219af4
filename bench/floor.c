/* The floor of the terminal benchmark: a framed menu of 20 items drawn with ANSI escapes in one
   write, ended by the first key. No menu program can do less. */
#include <stdio.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

#define ITEMS 20
#define INNER 36 /* columns inside the frame */
#define LEFT 22  /* the frame's first column, from 1 */
#define RULE "\xE2\x94\x80"
#define SIDE "\xE2\x94\x82"

/* Appends text to the screen being built. */
static size_t put(char* screen, size_t used, const char* text) {
  size_t length = strlen(text);
  memcpy(screen + used, text, length);
  return used + length;
}

/* A frame line on screen row row: the left corner, INNER rules, the right corner. */
static size_t put_rule(char* screen, size_t used, int row, const char* left, const char* right) {
  char place[16];
  int i;
  snprintf(place, sizeof place, "\033[%d;%dH", row, LEFT);
  used = put(screen, put(screen, used, place), left);
  for (i = 0; i < INNER; ++i) used = put(screen, used, RULE);
  return put(screen, used, right);
}

/* Item number item on its row, the first one highlighted. */
static size_t put_item(char* screen, size_t used, int item) {
  char line[128];
  snprintf(line, sizeof line, "\033[%d;%dH" SIDE "%s  Item %02d%23s%02d  \033[0m" SIDE, item + 1,
           LEFT, item == 1 ? "\033[7m" : "", item, "", item);
  return put(screen, used, line);
}

/* The whole menu, from a clear alternate screen. */
static size_t build_menu(char* screen) {
  size_t used = put(screen, 0, "\033[?1049h\033[H\033[2J");
  int item;
  used = put_rule(screen, used, 1, "\xE2\x94\x8C", "\xE2\x94\x90");
  for (item = 1; item <= ITEMS; ++item) used = put_item(screen, used, item);
  return put_rule(screen, used, ITEMS + 2, "\xE2\x94\x94", "\xE2\x94\x98");
}

int main(void) {
  static char screen[8192];
  struct termios saved, raw;
  char key;
  size_t used = build_menu(screen);
  tcgetattr(0, &saved);
  raw = saved;
  raw.c_lflag &= ~(tcflag_t)(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(0, TCSANOW, &raw);
  if (write(1, screen, used) < 0 || read(0, &key, 1) < 0) return 1;
  tcsetattr(0, TCSANOW, &saved);
  return write(1, "\033[?1049l", 8) < 0;
}
