/** The pixels of a PNG (given as base64), decoded by the page: its size and its RGBA bytes, row by row. */
export async function decodePng(base64: string): Promise<{ width: number; height: number; data: number[] }> {
  const image = new Image();
  image.src = `data:image/png;base64,${base64}`;
  await image.decode();
  const canvas = document.createElement("canvas");
  canvas.width = image.width;
  canvas.height = image.height;
  const context = canvas.getContext("2d")!;
  context.drawImage(image, 0, 0);
  return { width: image.width, height: image.height, data: Array.from(context.getImageData(0, 0, image.width, image.height).data) };
}
