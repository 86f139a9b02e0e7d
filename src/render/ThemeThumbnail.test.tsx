import { act, render } from '@testing-library/react';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { ThemeThumbnail } from './ThemeThumbnail';

// An observer the test drives: `show` brings an element into view.
const observed = new Map<Element, IntersectionObserverCallback>();
class FakeIntersectionObserver {
  constructor(private callback: IntersectionObserverCallback) {}
  observe(element: Element) {
    observed.set(element, this.callback);
  }
  unobserve(element: Element) {
    observed.delete(element);
  }
  disconnect() {}
}
const show = (element: Element) =>
  act(() => observed.get(element)?.([{ target: element, isIntersecting: true } as unknown as IntersectionObserverEntry], {} as IntersectionObserver));

beforeAll(() => vi.stubGlobal('IntersectionObserver', FakeIntersectionObserver));
afterAll(() => vi.unstubAllGlobals());

describe('theme thumbnails', () => {
  it('load nothing until near the viewport; a video then loads its metadata only, at the picture opacity', () => {
    const { container } = render(
      <>
        <ThemeThumbnail theme={{ backgroundImage: 'https://x.test/fundo.mp4', backgroundImageOpacity: 0.5 }} lines={['Santo', 'Santo']} />
        <ThemeThumbnail theme={{ shaderId: 'dot-grid' }} />
      </>,
    );
    const [video, still] = [...container.querySelectorAll('[data-thumbnail-background]')];
    expect(container.querySelectorAll('img, video')).toHaveLength(0);

    show(video);
    const element = container.querySelector('video')!;
    expect([element.getAttribute('preload'), element.autoplay, element.style.opacity]).toEqual(['metadata', false, '0.5']);
    expect(still.querySelector('img')).toBeNull();
    expect(observed.has(video)).toBe(false);

    show(still);
    expect(still.querySelector('img')?.getAttribute('src')).toBe('/shaders/dot-grid.webp');
  });

  it('draws the lines in the theme\'s text colour, else the calendar icon', () => {
    const { container } = render(<ThemeThumbnail theme={{ textColor: '#fef08a', fontFamily: 'Poppins' }} lines={['Linha 1', 'Linha 2']} textSize={6.5} />);
    const text = container.querySelector('p')!;
    expect([text.textContent, text.style.color, text.style.fontFamily, text.style.fontSize]).toEqual(['Linha 1Linha 2', 'rgb(254, 240, 138)', '"Poppins", "Inter", sans-serif', '6.5cqw']);
    const empty = render(<ThemeThumbnail theme={{}} />);
    expect(empty.container.textContent).toBe('calendar_month');
  });
});
