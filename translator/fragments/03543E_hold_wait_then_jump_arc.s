; the frame tail until the animation holds, then the jump speeds (x speed
; negated when facing left) and the stored variant
        org     $03543E
        move.l  #$00035444, (a4)        ; 03543E
        tst.b   124(a4)                 ; 035444 hold bit
        bpl.w   $033892                 ; 035448 frame tail
        move.l  #$00028000, 80(a4)      ; 03544C x speed
        move.l  #$00080000, 88(a4)      ; 035454 height speed
        move.l  #$00008000, 92(a4)      ; 03545C gravity
        btst    #0, 49(a4)              ; 035464 facing
        beq.w   $035472                 ; 03546A
        neg.l   80(a4)                  ; 03546E
        move.w  212(a4), 114(a4)        ; 035472
        jsr     $4D50.l                 ; 035478 animation step
