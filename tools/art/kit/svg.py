"""SVG building blocks. Paints and filters register their definitions, and `document` includes those in use."""
import hashlib
import math
import re

FONT = "Noto Sans CJK SC"
_definitions = {}


def document(width, height, *parts):
    body = "\n".join(parts)
    used = "".join(_definitions[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", body))))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">\n'
            f"<defs>{used}</defs>\n{body}\n</svg>")


def element(tag, content="", **attributes):
    """An underscore in an attribute's name stands for a hyphen."""
    listed = "".join(f' {name.replace("_", "-")}="{round(value, 2) if isinstance(value, float) else value}"'
                     for name, value in attributes.items() if value is not None)
    return f"<{tag}{listed}>{content}</{tag}>" if content else f"<{tag}{listed}/>"


def path(d, fill="none", stroke=None, width=None, **attributes):
    return element("path", d=d, fill=fill, stroke=stroke, stroke_width=width, **attributes)


def line(d, stroke, width, **attributes):
    return path(d, "none", stroke, width, stroke_linecap="round", stroke_linejoin="round", **attributes)


def rect(x, y, w, h, fill="none", stroke=None, width=None, **attributes):
    return element("rect", x=x, y=y, width=w, height=h, fill=fill, stroke=stroke, stroke_width=width, **attributes)


def circle(x, y, r, fill="none", stroke=None, width=None, **attributes):
    return element("circle", cx=x, cy=y, r=r, fill=fill, stroke=stroke, stroke_width=width, **attributes)


def text(words, x, y, size, fill, outline=None, outline_width=4, **attributes):
    """Bold text centred on x, with its baseline at y."""
    style = dict(x=x, y=y, font_family=FONT, font_size=size, font_weight="bold", text_anchor="middle")
    edge = outline and element("text", words, stroke=outline, stroke_width=outline_width, stroke_linejoin="round",
                               fill=outline, **style)
    return group(edge or "", element("text", words, fill=fill, **style), **attributes)


def group(*parts, **attributes):
    return element("g", "".join(parts), **attributes)


def placed(x, y, *parts, scale=1, turn=0, **attributes):
    return group(*parts, transform=f"translate({x:.5g} {y:.5g}) rotate({turn:.5g}) scale({scale:.4g})", **attributes)


def polygon(points):
    return "M" + "L".join(f"{round(x, 2):g} {round(y, 2):g}" for x, y in points) + "Z"


def around(x, y, radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, tips=5):
    return polygon(around(x, y, inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips))


def cut_box(x, y, w, h, cut, corners=(1, 0, 1, 0)):
    """A box whose corners, clockwise from the top left, are cut off where `corners` says so."""
    a, b, c, d = (cut * corner for corner in corners)
    return polygon([(x + a, y), (x + w - b, y), (x + w, y + b), (x + w, y + h - c), (x + w - c, y + h),
                    (x + d, y + h), (x, y + h - d), (x, y + a)])


def linear(*stops, across=False):
    """A top-to-bottom gradient. A stop is "#rrggbb[aa]", evenly spaced, or (offset, colour)."""
    return _define("linearGradient", _stops(stops), x2=int(across), y2=int(not across))


def radial(*stops, **attributes):
    return _define("radialGradient", _stops(stops), **attributes)


def pattern(width, height, *parts):
    return _define("pattern", "".join(parts), width=width, height=height, patternUnits="userSpaceOnUse")


def clip(d):
    return _define("clipPath", path(d, "#000"))


def blur(radius):
    return _filter(f'<feGaussianBlur stdDeviation="{radius}"/>')


def glow(radius):
    return _filter(f'<feGaussianBlur stdDeviation="{radius}"/>{_UNDER_SOURCE}')


def shadow(radius=1.2, drop=1.5):
    return _filter(f'<feGaussianBlur in="SourceAlpha" stdDeviation="{radius}"/><feOffset dy="{drop}"/>{_UNDER_SOURCE}')


_UNDER_SOURCE = '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'


def _filter(steps):
    # A region in user space: one relative to the element would be empty for a straight line.
    return _define("filter", steps, filterUnits="userSpaceOnUse", x=-200, y=-200, width=1400, height=1400,
                   color_interpolation_filters="sRGB")


def _stops(stops):
    result = ""
    for index, stop in enumerate(stops):
        offset, colour = stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop)
        opacity = int(colour[7:], 16) / 255 if len(colour) == 9 else None
        result += element("stop", offset=offset, stop_color=colour[:7], stop_opacity=opacity)
    return result


def _define(tag, content, **attributes):
    name = tag[0] + hashlib.sha256(repr((content, attributes)).encode()).hexdigest()[:6]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"
