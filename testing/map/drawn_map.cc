#include "testing/map/drawn_map.h"

#include <cstdio>
#include <cstdlib>

#include "map/label_font.h"

namespace airdist {
namespace {

constexpr double kHalo = 1.5;

std::string Unescaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const size_t end = text.find(';', i);
    const std::string entity = text.substr(i + 1, end - i - 1);
    out += entity == "amp"    ? "&"
           : entity == "lt"   ? "<"
           : entity == "gt"   ? ">"
           : entity == "quot" ? "\""
                              : "?";
    i = end;
  }
  return out;
}

// The number in attribute `name` of the tag that begins at `at`.
double Number(const std::string& svg, size_t at, const std::string& name,
              double otherwise = 0) {
  const size_t close = svg.find('>', at);
  const size_t found = svg.find(" " + name + "=\"", at);
  if (found == std::string::npos || found > close) return otherwise;
  return std::strtod(svg.c_str() + found + name.size() + 3, nullptr);
}

std::string Content(const std::string& svg, size_t at) {
  const size_t begin = svg.find('>', at) + 1;
  return Unescaped(svg.substr(begin, svg.find('<', begin) - begin));
}

}  // namespace

DrawnMap::Dot DrawnMap::Pixel(double longitude, double latitude) const {
  while (longitude < west) longitude += 360;
  while (longitude >= west + 360) longitude -= 360;
  return {(longitude - west) * width / span_x,
          (-latitude - top) * height / span_y};
}

DrawnMap ReadDrawnMap(const std::string& svg) {
  DrawnMap map;
  const size_t at = svg.find("<svg class=\"map\"");
  if (at == std::string::npos) return map;
  std::sscanf(svg.c_str() + at,
              "<svg class=\"map\" x=\"0\" y=\"0\" width=\"%d\" height=\"%d\" "
              "viewBox=\"%lf %lf %lf %lf\"",
              &map.width, &map.height, &map.west, &map.top, &map.span_x,
              &map.span_y);
  const size_t title = svg.find("<title>");
  if (title != std::string::npos) map.title = Content(svg, title);
  for (size_t c = svg.find("<circle class=\"city\""); c != std::string::npos;
       c = svg.find("<circle class=\"city\"", c + 1)) {
    map.dots.push_back(
        {(Number(svg, c, "cx") - map.west) * map.width / map.span_x,
         (Number(svg, c, "cy") - map.top) * map.height / map.span_y});
  }
  for (const char* kind : {"label", "number"}) {
    const std::string tag = "<text class=\"" + std::string(kind) + "\"";
    for (size_t t = svg.find(tag); t != std::string::npos;
         t = svg.find(tag, t + 1)) {
      DrawnText text{kind,
                     Content(svg, t),
                     Number(svg, t, "x"),
                     Number(svg, t, "y"),
                     Number(svg, t, "font-size", 13),
                     {}};
      map.texts.push_back(text);
    }
  }
  const size_t degrees = svg.find("<g class=\"degrees\"");
  if (degrees != std::string::npos) {
    const double size = Number(svg, degrees, "font-size");
    const size_t end = svg.find("</g>", degrees);
    for (size_t t = svg.find("<text", degrees); t < end;
         t = svg.find("<text", t + 1)) {
      map.texts.push_back({"degree",
                           Content(svg, t),
                           Number(svg, t, "x"),
                           Number(svg, t, "y"),
                           size,
                           {}});
    }
  }
  for (DrawnText& t : map.texts) {
    t.box = {t.x - kHalo, t.y - TextAscent(t.text, t.size) - kHalo,
             t.x + TextWidth(t.text, t.size) + kHalo,
             t.y + TextDescent(t.size) + kHalo};
  }
  for (size_t h = svg.find("<text class=\"halo\""); h != std::string::npos;
       h = svg.find("<text class=\"halo\"", h + 1)) {
    ++map.halos;
  }
  const size_t leaders = svg.find("<g class=\"leaders\"");
  if (leaders != std::string::npos) {
    const size_t end = svg.find("</g>", leaders);
    for (size_t l = svg.find("<line", leaders); l < end;
         l = svg.find("<line", l + 1)) {
      ++map.leaders;
    }
  }
  const size_t caption = svg.find("<g class=\"caption\"");
  if (caption != std::string::npos) {
    const size_t end = svg.find("</g>", caption);
    for (size_t t = svg.find("<text", caption); t < end;
         t = svg.find("<text", t + 1)) {
      map.caption.push_back(Content(svg, t));
    }
  }
  return map;
}

std::vector<std::string> TextFaults(const DrawnMap& map) {
  std::vector<std::string> faults;
  const double r = kDotRadius;
  for (size_t i = 0; i < map.texts.size(); ++i) {
    const DrawnText& t = map.texts[i];
    const LabelBox& b = t.box;
    if (b.left < -1e-6 || b.top < -1e-6 || b.right > map.width + 1e-6 ||
        b.bottom > map.height + 1e-6) {
      faults.push_back(t.kind + " " + t.text + " leaves the map");
    }
    for (size_t j = 0; j < i; ++j) {
      if (Meet(b, map.texts[j].box)) {
        faults.push_back(t.kind + " " + t.text + " meets " + map.texts[j].kind +
                         " " + map.texts[j].text);
      }
    }
    for (const DrawnMap::Dot& d : map.dots) {
      // A degree label may lie under a dot: the labels are set apart from
      // both.
      if (t.kind != "degree" && Meet(b, {d.x - r, d.y - r, d.x + r, d.y + r})) {
        faults.push_back(t.kind + " " + t.text + " on a dot");
      }
    }
    if (faults.size() > 20) break;
  }
  return faults;
}

}  // namespace airdist
