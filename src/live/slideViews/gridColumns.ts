// The grid view's columns by the window's width.
const STEPS: ReadonlyArray<readonly [minWidth: number, columns: number]> = [
  [1024, 4],
  [768, 3],
  [640, 2],
];

export function gridColumns(windowWidth: number): number {
  return STEPS.find(([minWidth]) => windowWidth >= minWidth)?.[1] ?? 1;
}
