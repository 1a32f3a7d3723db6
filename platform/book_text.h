#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace qv {

struct BookParagraph {
  int page = 0;  // counted from 0
  Colour colour;
  int flag = 0;  // 0 or 1; how the two are set apart on the page is the panel's choice
  std::string text;
};

// A book that a behaviour builds: page by page, and within a page in reading order.
using BookText = std::vector<BookParagraph>;

}  // namespace qv
