// Keeps every copy of one video in the span page showing the same moment. The first copy (the
// leader) plays; every other copy is paused, hidden and replaced by a canvas that draws the
// leader's current picture each animation frame, so there is one decoder and no drift at all.
// (Steering the copies by seeks and playback rate was tried first: in WebKitGTK a rate change is
// itself a seek, and under load the copies stalled mid-seek seconds apart.) Only the leader is
// heard. A canvas is a replaced element like the video, so the video's own style (cover fit,
// opacity) places the picture exactly where the copy would have been.

export const MIRROR_ATTRIBUTE = 'data-video-mirror';

/** Videos grouped by address, in page order; the embedded keep-awake clips are no one's copy. */
export function groupBySource<V extends { currentSrc: string; src: string }>(videos: Iterable<V>): V[][] {
  const groups = new Map<string, V[]>();
  for (const video of videos) {
    const source = video.currentSrc || video.src;
    if (!source || source.startsWith('data:')) continue;
    const group = groups.get(source);
    if (group) group.push(video);
    else groups.set(source, [video]);
  }
  return [...groups.values()];
}

/** The canvases standing in for copies, by the copy they replace. */
export class VideoMirrors {
  private readonly mirrors = new Map<HTMLVideoElement, HTMLCanvasElement>();

  /** One step: every copy under `root` shows its leader's picture; copies gone give their canvas back. */
  step(root: ParentNode): void {
    const followers = new Map<HTMLVideoElement, HTMLVideoElement>();
    for (const [leader, ...copies] of groupBySource(root.querySelectorAll('video'))) {
      for (const copy of copies) followers.set(copy, leader);
    }
    for (const [copy, canvas] of this.mirrors) {
      if (followers.has(copy) && copy.isConnected) continue;
      canvas.remove();
      copy.style.visibility = '';
      this.mirrors.delete(copy);
    }
    for (const [copy, leader] of followers) this.draw(leader, copy);
  }

  /** Removes every canvas and shows the copies again. */
  clear(): void {
    for (const [copy, canvas] of this.mirrors) {
      canvas.remove();
      copy.style.visibility = '';
    }
    this.mirrors.clear();
  }

  private draw(leader: HTMLVideoElement, copy: HTMLVideoElement): void {
    copy.muted = true;
    if (!copy.paused) copy.pause();
    let canvas = this.mirrors.get(copy);
    if (!canvas) {
      canvas = copy.ownerDocument.createElement('canvas');
      canvas.setAttribute(MIRROR_ATTRIBUTE, '');
      copy.after(canvas);
      copy.style.visibility = 'hidden';
      this.mirrors.set(copy, canvas);
    }
    // The copy's style follows the theme (opacity); the canvas follows the copy.
    const style = copy.style.cssText.replace(/visibility:\s*hidden;?/, '');
    if (canvas.style.cssText !== style) canvas.style.cssText = style;
    const { videoWidth: width, videoHeight: height } = leader;
    if (width === 0 || height === 0) return;
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    canvas.getContext('2d')?.drawImage(leader, 0, 0, width, height);
  }
}

/** Mirrors the videos under `root` every animation frame until the returned stopper runs. */
export function startVideoLockStep(root: ParentNode, frames: Pick<Window, 'requestAnimationFrame' | 'cancelAnimationFrame'> = window): () => void {
  const mirrors = new VideoMirrors();
  let id = 0;
  const tick = () => {
    mirrors.step(root);
    id = frames.requestAnimationFrame(tick);
  };
  id = frames.requestAnimationFrame(tick);
  return () => {
    frames.cancelAnimationFrame(id);
    mirrors.clear();
  };
}
