import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { act, render } from '@testing-library/react';
import { AnimatedBackground, PREPARING_COLOUR } from './AnimatedBackground';

// The library is replaced by a component that records what it was given.
const received: Record<string, unknown>[] = [];
vi.mock('@paper-design/shaders-react', () => ({
  MeshGradient: (props: Record<string, unknown>) => {
    received.push(props);
    return null;
  },
  GrainGradient: (props: Record<string, unknown>) => {
    received.push(props);
    return null;
  },
}));

let reportVisibility: (ratio: number) => void = () => {};
class FakeIntersectionObserver {
  constructor(callback: IntersectionObserverCallback) {
    reportVisibility = (ratio) =>
      callback([{ isIntersecting: ratio > 0, intersectionRatio: ratio } as IntersectionObserverEntry], this as never);
  }
  observe() {}
  disconnect() {}
}

let hidden = false;
beforeEach(() => {
  received.length = 0;
  vi.stubGlobal('IntersectionObserver', FakeIntersectionObserver);
  hidden = false;
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
});
afterEach(() => vi.unstubAllGlobals());

const lastSpeed = () => received.at(-1)?.speed;

describe('animated background', () => {
  it('shows the preparing colour, then runs covered at pixel ratio 1 with the stored speed', async () => {
    const view = render(<AnimatedBackground shaderId="meshGradient" params={{ colorCount: 1, color1: '#ff0000', speed: 2 }} />);
    const box = view.container.firstElementChild as HTMLElement;
    expect(box.style.background).toBe('rgb(10, 10, 10)');
    expect(PREPARING_COLOUR).toBe('#0A0A0A');
    await act(async () => {});
    expect(received.at(-1)).toMatchObject({ speed: 2, fit: 'cover', minPixelRatio: 1, colors: ['#ff0000'] });
    expect(box.style.background).toBe('');
  });

  it('pauses below 1 % on screen and while the page is hidden, but not on losing the focus', async () => {
    render(<AnimatedBackground shaderId="mesh-gradient" params={{}} />);
    await act(async () => {});
    expect(lastSpeed()).toBe(0.2);
    act(() => reportVisibility(0.005));
    expect(lastSpeed()).toBe(0);
    act(() => reportVisibility(0.5));
    expect(lastSpeed()).toBe(0.2);
    act(() => window.dispatchEvent(new Event('blur')));
    expect(lastSpeed()).toBe(0.2);
    hidden = true;
    act(() => document.dispatchEvent(new Event('visibilitychange')));
    expect(lastSpeed()).toBe(0);
    hidden = false;
    act(() => document.dispatchEvent(new Event('visibilitychange')));
    expect(lastSpeed()).toBe(0.2);
  });

  it('draws "grain-static" as the grain gradient standing still', async () => {
    render(<AnimatedBackground shaderId="grain-static" params={{ speed: 1 }} />);
    await act(async () => {});
    expect(lastSpeed()).toBe(0);
  });
});
