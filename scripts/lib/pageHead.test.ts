import { describe, expect, it } from 'vitest';
import type { HtmlTagDescriptor } from 'vite';
import { pageHead } from './pageHead';

// What a page's head gains from the shared part, as "name=content" (or "charset=…").
function added(html: string): string[] {
  const hook = pageHead().transformIndexHtml as { handler: (html: string) => HtmlTagDescriptor[] };
  return hook.handler(html).map(({ attrs }) => (attrs!.charset ? `charset=${attrs!.charset}` : `${attrs!.name}=${attrs!.content}`));
}

describe('the shared page head', () => {
  it.each([
    ['a page with nothing of its own', '<head><title>x</title></head>', ['charset=UTF-8', 'viewport=width=device-width, initial-scale=1.0', 'theme-color=#09090B']],
    ['the OBS page, drawn 1920 wide', '<head><meta name="viewport" content="width=1920" /></head>', ['charset=UTF-8', 'theme-color=#09090B']],
    ['a test harness with its own charset', '<head><meta charset="utf-8" /></head>', ['viewport=width=device-width, initial-scale=1.0', 'theme-color=#09090B']],
  ])('%s', (_, html, expected) => {
    expect(added(html)).toEqual(expected);
  });
});
