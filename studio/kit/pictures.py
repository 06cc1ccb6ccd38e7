"""What every picture goes through: SVG to pixels, frames to a sheet, and the PNG that ships."""

import io
import subprocess

import numpy as np
from PIL import Image
from scipy import ndimage


def render_svg(svg, size, oversample=4):
    """The SVG text as an RGBA image of `size` pixels, drawn larger and scaled down."""
    width, height = size
    command = ["rsvg-convert", "-w", str(width * oversample), "-h", str(height * oversample)]
    png = subprocess.run(command, input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA").resize(size, Image.LANCZOS)


def to_image(values):
    """An array of height x width x 3 or 4 values from 0 to 1, as an image."""
    return Image.fromarray((np.clip(values, 0, 1) * 255 + 0.5).astype(np.uint8))


def to_array(image):
    """An image as height x width x 4 values from 0 to 1."""
    return np.asarray(image.convert("RGBA"), dtype=np.float64) / 255


def bleed(image):
    """Gives clear pixels the colour of the nearest visible one, so that filtering draws no fringe."""
    pixels = np.array(image.convert("RGBA"))
    clear = pixels[..., 3] == 0
    if clear.any() and not clear.all():
        rows, columns = ndimage.distance_transform_edt(clear, return_distances=False, return_indices=True)
        pixels[..., :3] = pixels[rows, columns, :3]
    return Image.fromarray(pixels)


def save(path, frames, columns=None):
    """Writes one image, or a list of frames of one size in rows of `columns`, as a PNG."""
    frames = [frames] if isinstance(frames, Image.Image) else list(frames)
    columns = columns or len(frames)
    width, height = frames[0].size
    sheet = Image.new("RGBA", (width * columns, height * -(-len(frames) // columns)))
    for index, frame in enumerate(frames):
        sheet.paste(bleed(frame), (index % columns * width, index // columns * height))
    opaque = sheet.getextrema()[3][0] == 255
    (sheet.convert("RGB") if opaque else sheet).save(path, optimize=True)
