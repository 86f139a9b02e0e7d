import { describe, expect, it } from 'vitest';
import { isCompactMode } from './compactMode';
import { fadeOpacity, scrollGlides, stripScrollTarget } from './filmstripScroll';
import { gridColumns } from './gridColumns';
import { chipTooltip } from './LegendChips';
import { clickSlide, selectionCountText } from './multiSelection';
import { multiPreviewViews, type PreviewView } from './previewViews';

describe('layout rules of the centre panel', () => {
  it.each([
    [1920, 4], [1024, 4], [1023, 3], [768, 3], [767, 2], [640, 2], [639, 1], [320, 1],
  ])('a %i px window gives the grid %i columns', (width, columns) => {
    expect(gridColumns(width)).toBe(columns);
  });

  it.each([
    [767, '', true],
    [768, '', false],
    [1920, '?mobile=true', true],
    [1920, '?remote=true&x=1', true],
    [1920, '?mobile=false&remote=1', false],
  ])('compact mode at %i px with "%s" is %s', (width, search, compact) => {
    expect(isCompactMode(width, search)).toBe(compact);
  });
});

describe('filmstrip', () => {
  it('fades each end by the scroll distance left on that side, full from 50 px', () => {
    expect([0, 25, 50, 400, -3].map(fadeOpacity)).toEqual([0, 0.5, 1, 1, 0]);
  });

  const strip = { size: 142, viewport: 1000, maxScroll: 5000 };
  it.each([
    ['a later slide is centred', 10, 2000, 0, 2000 + 71 - 500],
    ['a later slide near the end stops at the last scroll position', 40, 5800, 0, 5000],
    ['one of the first three already in view does not move the strip', 2, 300, 0, 0],
    ['one of the first three left of the view comes to the left edge', 1, 150, 600, 150],
    ['one of the first three right of the view comes to the right edge', 2, 1200, 0, 1200 + 142 - 1000],
  ])('%s', (_, index, start, scroll, target) => {
    expect(stripScrollTarget(index, { ...strip, start, scroll })).toBe(target);
  });

  it('glides only for a slide change within the item already shown', () => {
    expect([scrollGlides(false, false), scrollGlides(true, false), scrollGlides(false, true)]).toEqual([true, false, false]);
  });
});

describe('slide multi-selection', () => {
  const plain = { toggle: false, range: false };
  const ctrl = { toggle: true, range: false };
  const shift = { toggle: false, range: true };

  it.each([
    ['Ctrl on an empty selection starts from the current slide', [], 2, 5, ctrl, [2, 5], null],
    ['Ctrl adds a slide, kept sorted', [2, 5], 2, 3, ctrl, [2, 3, 5], null],
    ['Ctrl on a picked slide removes it', [2, 3, 5], 2, 3, ctrl, [2, 5], null],
    ['Ctrl on the current slide of an empty selection leaves it empty', [], 4, 4, ctrl, [], null],
    ['Shift takes the range from the current slide, backwards too', [9], 6, 3, shift, [3, 4, 5, 6], null],
    ['a plain click empties it and selects the slide', [1, 2], 0, 7, plain, [], 7],
  ])('%s', (_, selection, current, clicked, modifiers, expected, select) => {
    expect(clickSlide(selection, current, clicked, modifiers)).toEqual({ selection: expected, select });
  });

  it('counts "1 slide" and "2 slides"', () => {
    expect([selectionCountText(1), selectionCountText(2)]).toEqual(['1 slide', '2 slides']);
  });
});

describe('chips and previews', () => {
  it('numbers the key of the first nine chips only', () => {
    expect(chipTooltip('Refrão', 1)).toBe('Ir para Refrão (tecla 2)');
    expect(chipTooltip('Coda', 9)).toBe('Ir para Coda');
  });

  it('shows views together only from two ticked, in menu order', () => {
    const keys = (ticked: PreviewView[]) => multiPreviewViews(new Set(ticked)).map((view) => view.tileLabel);
    expect(keys(['stage'])).toEqual([]);
    expect(keys(['transmissao', 'auditorio', 'stage'])).toEqual(['AUDITÓRIO', 'STAGE (PALCO)', 'TRANSMISSÃO']);
  });
});
