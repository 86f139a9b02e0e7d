import { beforeAll, describe, expect, it } from 'vitest';
import { act, render, screen } from '@testing-library/react';
import { MotionGlobalConfig } from 'motion/react';
import { builtinLayouts } from './builtinLayouts';
import type { Layout, SlideData } from '../model/layoutTypes';
import { SlideRenderer } from './SlideRenderer';
import { defaultTheme, type Theme } from '../model/theme';

beforeAll(() => {
  MotionGlobalConfig.skipAnimations = true;
});

const layout = (id: string): Layout => builtinLayouts().find((entry) => entry.id === id)!;
const theme = (overrides: Partial<Theme> = {}): Theme => ({ ...defaultTheme(), ...overrides });

function draw(layoutId: string, data: SlideData, extra: Partial<Theme> = {}, mode: 'live' | 'preview' | 'thumb' = 'live') {
  return render(<SlideRenderer layout={layout(layoutId)} theme={theme(extra)} data={data} mode={mode} />);
}

describe('slide renderer', () => {
  it('keeps the same text element for identical text and replaces it for a new slide', async () => {
    const view = draw('builtin-auditorio', { content: 'Santo, santo', title: 'Santo', artist: '' });
    const first = view.container.querySelector('[data-slide-text]');
    expect(first?.textContent).toBe('Santo, santo');
    view.rerender(<SlideRenderer layout={layout('builtin-auditorio')} theme={theme()} data={{ content: 'Santo, santo', title: 'Santo' }} mode="live" />);
    expect(view.container.querySelector('[data-slide-text]')).toBe(first);

    view.rerender(<SlideRenderer layout={layout('builtin-auditorio')} theme={theme()} data={{ content: 'Digno é o Senhor', title: 'Santo' }} mode="live" />);
    await act(async () => {
      await new Promise((resolve) => setTimeout(resolve, 50));
    });
    expect(view.container.querySelector('[data-slide-text]')?.textContent).toBe('Digno é o Senhor');
    // The footer shows the title alone when the artist is empty.
    expect(view.container.querySelector('[data-layer-id="rodape-musica"]')?.textContent).toBe('Santo');
  });

  it('stands a picture slide on the plain surface and hides the song footers', () => {
    const view = draw('builtin-auditorio', { content: { type: 'image', url: 'https://x/a.png', name: 'a.png' }, title: 'T' }, { backgroundColor: '#123456' });
    expect(view.container.querySelector('[data-background]')).toBeNull();
    expect(screen.getByAltText('a.png')).toBeTruthy();
    expect(view.container.querySelector('[data-layer-id="rodape-musica"]')).toBeNull();
  });

  it('draws the still picture of an animated background in thumb mode', () => {
    const view = draw('builtin-background', {}, { shaderId: 'meshGradient' }, 'thumb');
    const picture = view.container.querySelector('[data-background="theme"] img');
    expect(picture?.getAttribute('src')).toBe('/shaders/mesh-gradient.webp');
    expect((view.container.querySelector('[data-background="theme"]') as HTMLElement).style.background).toContain('rgb(0, 0, 0)');
    // A picture that cannot be loaded gives way to the preset's two colours.
    act(() => {
      picture?.dispatchEvent(new Event('error'));
    });
    const fallback = view.container.querySelector<HTMLElement>('[data-shader-still="fallback"]');
    expect(fallback?.style.background).toContain('linear-gradient');
  });

  it('shows the passage reference under a Bible slide and fills tokens in slide text', () => {
    const view = draw('builtin-auditorio', { content: '16. Porque Deus amou o mundo {{titulo}}', title: 'João 3', reference: 'João - 3.16' });
    expect(view.container.querySelector('[data-slide-reference]')?.textContent).toBe('João - 3.16');
    expect(view.container.querySelector('[data-slide-text]')?.textContent).toBe('16. Porque Deus amou o mundo João 3');
    // Bible text: the song footers stay hidden.
    expect(view.container.querySelector('[data-layer-id="rodape-marca"]')).toBeNull();
  });
});
