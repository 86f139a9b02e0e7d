import { describe, expect, it } from 'vitest';
import { aspectBoxSize, parseAspectRatio } from './aspectBox';

// The CSS the page uses, evaluated for a window of the given size.
function boxIn(windowWidth: number, windowHeight: number, ratio: unknown) {
  const size = aspectBoxSize(ratio);
  const evaluate = (css: string) =>
    Function('vw', 'vh', `return ${css.replace(/min/g, 'Math.min').replace(/calc/g, '').replace(/(\d+)v([wh])/g, '($1*v$2/100)')}`)(windowWidth, windowHeight) as number;
  return { width: Math.round(evaluate(size.width)), height: Math.round(evaluate(size.height)) };
}

describe('the aspect box', () => {
  it.each<[string, unknown, number, number, { width: number; height: number }]>([
    ['4:3 on a 16:9 screen: bars left and right', '4:3', 1920, 1080, { width: 1440, height: 1080 }],
    ['16:9 on a 16:9 screen: no bars', '16:9', 1920, 1080, { width: 1920, height: 1080 }],
    ['9:16 on a 16:9 screen: a tall column', '9:16', 1920, 1080, { width: 608, height: 1080 }],
    ['21:9 on a 16:9 screen: bars above and below', '21:9', 1920, 1080, { width: 1920, height: 823 }],
    ['an unreadable ratio as 16:9', 'largo', 1280, 1024, { width: 1280, height: 720 }],
  ])('%s', (_, ratio, w, h, expected) => expect(boxIn(w, h, ratio)).toEqual(expected));

  it.each([undefined, 42, '0:9', '16:', ' 4 : 3 '])('reads %o', (text) => {
    expect(parseAspectRatio(text)).toEqual(text === ' 4 : 3 ' ? { width: 4, height: 3 } : { width: 16, height: 9 });
  });
});
