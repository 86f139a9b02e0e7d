// The head every page of ours opens with, written once for both builds (the program's pages and
// the phone's): the character set, the phone-friendly viewport and the ground colour browsers
// paint their bars with. A page that sets one of them itself keeps its own (the OBS page is drawn
// 1920 wide); each page's file holds only what is its own: language, title, icons, referrer.
import type { HtmlTagDescriptor, Plugin } from 'vite';

const SHARED: { present: RegExp; attrs: Record<string, string> }[] = [
  { present: /<meta\s+charset=/i, attrs: { charset: 'UTF-8' } },
  { present: /<meta\s+name="viewport"/i, attrs: { name: 'viewport', content: 'width=device-width, initial-scale=1.0' } },
  { present: /<meta\s+name="theme-color"/i, attrs: { name: 'theme-color', content: '#09090B' } },
];

export function pageHead(): Plugin {
  return {
    name: 'hinova-page-head',
    transformIndexHtml: {
      order: 'pre',
      handler: (html): HtmlTagDescriptor[] =>
        SHARED.filter(({ present }) => !present.test(html)).map(({ attrs }) => ({ tag: 'meta', attrs, injectTo: 'head-prepend' })),
    },
  };
}
