// The system's Chromium in a phone's shape, for the browser tests: 412x915 CSS pixels at a pixel
// ratio of 2.6, touch, software WebGL 2 (SwiftShader), no network but this machine.
import { chromium } from "playwright-core";

export const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.6 };

export function chromiumArgs() {
  const args = [
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--ignore-gpu-blocklist",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
    "--disable-quic",
  ];
  // Chromium's sandbox cannot start as root.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return args;
}

const PHONE_CONTEXT = {
  viewport: { width: PHONE.width, height: PHONE.height },
  deviceScaleFactor: PHONE.deviceScaleFactor,
  hasTouch: true,
  isMobile: true,
};

// The phone with a profile kept in `folder`, as a person's browser is (not a private window),
// `extraArgs` added to Chromium's.
export function launchPhoneProfile(folder, extraArgs = []) {
  return chromium.launchPersistentContext(folder, {
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: [...chromiumArgs(), ...extraArgs],
    ...PHONE_CONTEXT,
  });
}

export async function launchPhone() {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: chromiumArgs(),
  });
  const context = await browser.newContext(PHONE_CONTEXT);
  return { browser, context };
}
