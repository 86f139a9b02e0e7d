import { cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { BackgroundVideo } from './BackgroundVideo';
import { sharedNow } from './videoClock';

const shell = vi.hoisted(() => ({ on: false }));
vi.mock('../platform/bridge', async (original) => ({ ...(await original<object>()), isShell: () => shell.on }));

afterEach(() => {
  cleanup();
  shell.on = false;
});

const clock = { zeroAt: sharedNow(), pausedAt: null };
const playing = { playing: true, volume: 0.5, muted: true };

/** Each element drawn: does it loop by itself, is it the hidden one waiting for the next loop. */
function drawn(props: { live: boolean; withClock: boolean }) {
  const view = render(<BackgroundVideo address="http://127.0.0.1/fundo.mp4" opacity={1} live={props.live} state={playing} clock={props.withClock ? clock : null} />);
  return [...view.container.querySelectorAll('video')].map((video) => ({
    loop: video.loop,
    waiting: video.hasAttribute('data-standby') && video.style.visibility === 'hidden',
  }));
}

describe('background video elements', () => {
  it.each([
    ['browser, on the air: one element looping by itself', false, true, true, [{ loop: true, waiting: false }]],
    ['desktop, on the air: a second one waits hidden for the next loop, neither loops by itself', true, true, true, [{ loop: false, waiting: false }, { loop: false, waiting: true }]],
    ['desktop, a span copy without a clock: one element, moved by its leader', true, true, false, [{ loop: false, waiting: false }]],
    ['desktop, a preview: one element looping by itself', true, false, true, [{ loop: true, waiting: false }]],
  ] as const)('%s', (_, desktop, live, withClock, elements) => {
    shell.on = desktop;
    expect(drawn({ live, withClock })).toEqual(elements);
  });
});
