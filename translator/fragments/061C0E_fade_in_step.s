; Fade-in: 64 frames, the step counter from 0; each frame (handler $061C20)
; the fade level rises by one and the palettes listed at $060D28 are faded.
        org     $061C0E
        move.w  #64, 210(a4)            ; 061C0E
        move.w  #0, 212(a4)             ; 061C14
        move.l  #$00061C20, (a4)        ; 061C1A
        addq.w  #1, 212(a4)             ; 061C20
        move.w  212(a4), $5928(a5)      ; 061C24
        lea     $060D28(pc), a0         ; 061C2A
        jsr     $4478.w                 ; 061C2E faded palettes
