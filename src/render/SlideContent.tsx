// The slide content: one slide value drawn with the theme's typography and transition. Used by
// the slide layer of every surface and, alone, by the control screen's slide thumbnails.
//
// The old slide leaves (fade out, 0.15 s) before the new one enters (0.25 s), so two slides never
// overlap; the slide present when the surface first shows does not animate, and a preview never
// animates at all.
import { useRef, type CSSProperties } from 'react';
import { AnimatePresence, motion, type Variants } from 'motion/react';
import { isDesignSlide, isMediaSlide, slideText, type MediaSlide, type SlideValue } from '../model/slideValue';
import { fontWeightNumber } from './fontWeight';
import { MediaSlideView, type MediaPlayback } from './MediaSlideView';
import { slideIdentity } from './slideIdentity';
import { fontStack, TEXT_SHADOW } from './textStyle';
import type { Theme } from '../model/theme';
import { fillTokens, isMediaContent, type TokenContext } from './tokens';
import { lp } from './units';
import { useFitFactor, type FitRoom } from './useFitFactor';

export interface SlideContentProps {
  content: SlideValue | null | undefined;
  theme: Theme;
  isPreview: boolean;
  autoPlay?: boolean;
  showControls?: boolean;
  context?: TokenContext;
  /** Where the slide text must fit; the box the content is placed in when not given. */
  room?: FitRoom;
  /** Anything besides the box's size that changes the room (the reference line). */
  roomKey?: string;
}

function shownText(content: SlideValue, context: TokenContext | undefined): string {
  if (isDesignSlide(content)) return context ? fillTokens(slideText(content), context) : slideText(content);
  const text = slideText(content);
  return context && text.includes('{{') ? fillTokens(text, context) : text;
}

function transitionOf(theme: Theme, isPreview: boolean): string {
  if (isPreview) return 'none';
  return typeof theme.transitionType === 'string' && theme.transitionType !== '' ? theme.transitionType : 'fade';
}

function variantsFor(transition: string): Variants {
  return {
    enter: {
      opacity: 0,
      scale: transition === 'zoom' ? 0.95 : 1,
      x: transition === 'slide' ? 40 : 0,
    },
    shown: { opacity: 1, scale: 1, x: 0, transition: { duration: 0.25, ease: 'easeOut' } },
    leave: { opacity: 0, transition: { duration: 0.15, ease: 'easeIn' } },
  };
}

// Standing alone, the room is the box the content is placed in (above the transition box).
const CONTENT_BOX_ROOM: FitRoom = {
  box: (text) => text.parentElement?.parentElement ?? null,
  height: (box) => box.clientHeight,
};

function SlideText({ text, theme, room = CONTENT_BOX_ROOM, roomKey = '' }: { text: string; theme: Theme; room?: FitRoom; roomKey?: string }) {
  const element = useRef<HTMLDivElement>(null);
  const { factor, hidden } = useFitFactor({
    enabled: true,
    key: [text, theme.fontSize, theme.lineHeight, theme.fontFamily, theme.letterSpacing, theme.fontWeight].join('\u0000'),
    roomKey,
    text: element,
    room,
    baseSize: theme.fontSize,
    lineHeightPercent: theme.lineHeight,
    font: { family: fontStack(theme.fontFamily), weight: fontWeightNumber(theme.fontWeight), letterSpacing: theme.letterSpacing },
  });
  const style: CSSProperties = {
    flex: 'none',
    width: '100%',
    whiteSpace: 'pre-wrap',
    fontFamily: fontStack(theme.fontFamily),
    fontWeight: fontWeightNumber(theme.fontWeight),
    fontSize: lp(theme.fontSize * factor),
    color: theme.textColor,
    textAlign: theme.textAlign === 'left' || theme.textAlign === 'right' ? theme.textAlign : 'center',
    lineHeight: theme.lineHeight / 100,
    letterSpacing: lp(theme.letterSpacing),
    textShadow: TEXT_SHADOW,
    visibility: hidden ? 'hidden' : undefined,
  };
  return (
    <div ref={element} data-slide-text="" style={style}>
      {text}
    </div>
  );
}

function Slide(props: SlideContentProps & { content: SlideValue }) {
  const { content, theme, isPreview, autoPlay = true, showControls = false, context, room, roomKey } = props;
  if (isMediaContent(content)) {
    if (!isMediaSlide(content)) return null;
    const playback: MediaPlayback = { autoPlay, muted: isPreview, showControls };
    return <MediaSlideView slide={content as MediaSlide} playback={playback} />;
  }
  return <SlideText text={shownText(content, context)} theme={theme} room={room} roomKey={roomKey} />;
}

export function SlideContent(props: SlideContentProps) {
  const { content, theme, isPreview } = props;
  const identity = slideIdentity(content);
  const transition = transitionOf(theme, isPreview);
  const slide = identity === null || content == null ? null : <Slide {...props} content={content} />;
  const media = content != null && isMediaContent(content);
  const boxStyle: CSSProperties = media ? { width: '100%', height: '100%' } : { width: '100%', flex: 'none' };

  if (transition === 'none') {
    // Without a transition nothing tells one text slide from the next, so the next is written
    // into the same element (a new text node, no new element to style, the fit's observer kept);
    // media are made anew for each address.
    return slide && <div key={media ? identity : 'text'} style={boxStyle}>{slide}</div>;
  }
  return (
    <AnimatePresence mode="wait" initial={false}>
      {slide && (
        <motion.div key={identity} style={boxStyle} variants={variantsFor(transition)} initial="enter" animate="shown" exit="leave">
          {slide}
        </motion.div>
      )}
    </AnimatePresence>
  );
}
