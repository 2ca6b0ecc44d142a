import type { CSSProperties } from "react";
import { cn } from "../lib";
import { tones, type Tone } from "../theme";

export type BorderBeamProps = {
  /** Side of the travelling spot in px, and the corner radius of its path. */
  size?: number;
  /** Seconds per circuit. */
  duration?: number;
  /** Where along the spot the path runs, in % from its trailing edge. */
  anchor?: number;
  /** Width in px of the band along the edge in which the beam shows. */
  borderWidth?: number;
  /** Colour at the head of the streak. */
  colorFrom?: Tone;
  /** Colour at the middle of the streak. */
  colorTo?: Tone;
  /** Seconds by which the cycle is already advanced at start. */
  delay?: number;
  className?: string;
};

/**
 * Positions of the spot per second. Each position the engine draws costs a frame of style, paint and
 * hand-over to the window, which without a GPU is most of an idle window's CPU; at 20 a second the
 * streak moves 4 to 6 px a step.
 */
export const BEAM_FRAMES_PER_SECOND = 20;

/**
 * A streak running round the edge of its host (a positioned, rounded, clipping container). The spot
 * follows a rounded-rectangle offset path on the theme's "border-beam" animation, in steps of
 * BEAM_FRAMES_PER_SECOND; a mask leaves only the band inside the edge visible, so no script runs per
 * frame. The theme holds the beam still while the window is out of sight or focus, or when the user
 * asks for less motion.
 */
export function BorderBeam({
  size = 200,
  duration = 15,
  anchor = 90,
  borderWidth = 1.5,
  colorFrom = "yellow",
  colorTo = "blue",
  delay = 0,
  className,
}: BorderBeamProps) {
  const band: CSSProperties = {
    padding: borderWidth,
    // Everything but the padding band: the content box is cut out of the border box.
    maskImage: "linear-gradient(#000 0 0), linear-gradient(#000 0 0)",
    maskClip: "content-box, border-box",
    maskComposite: "exclude",
  };
  const spot = {
    width: size,
    offsetPath: `rect(0 auto auto 0 round ${size}px)`,
    offsetAnchor: `${anchor}% 50%`,
    background: `linear-gradient(to left, ${tones[colorFrom].beam}, ${tones[colorTo].beam}, transparent)`,
    // The theme's border-beam animation reads its circuit time from --duration and its steps from --frames.
    "--duration": duration,
    "--frames": Math.max(1, Math.round(duration * BEAM_FRAMES_PER_SECOND)),
    animationDelay: `${-delay}s`,
  } as CSSProperties;

  return (
    <div
      aria-hidden="true"
      data-slot="border-beam"
      // Contained: a step of the spot then redraws the overlay alone, without laying out or repainting
      // anything around it, which on a busy screen costs several times the step itself.
      className={cn("pointer-events-none absolute inset-0 rounded-[inherit] contain-strict", className)}
      style={band}
    >
      <div className="absolute aspect-square animate-border-beam" style={spot} />
    </div>
  );
}
