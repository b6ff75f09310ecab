; Motion step of a scripted object entered two words into its handler store,
; then its falling and acting states, which end in the frame tail at $035530.
        org     $037148
        add.b   d0, d0                  ; 037148
        .word   $005C, $28BC            ; 03714A ori.w #$28BC,(a4)+
        .word   $0003, $7152            ; 03714E ori.b #$52,d3
        move.l  80(a4), d0              ; 037152
        add.l   d0, 24(a4)              ; 037156
        jsr     $002F34.l               ; 03715A vertical motion
        bne.w   $035530                 ; 037160 still in the air
        jsr     $017316.l               ; 037164 landing request
        movea.l 194(a4), a0             ; 03716A script
        move.w  6(a0), 114(a4)          ; 03716E
        jsr     $004D50.l               ; 037174
        move.l  #$00037180, (a4)        ; 03717A
        tst.b   124(a4)                 ; 037180 animation held?
        bpl.w   $035530                 ; 037184
        andi.b  #$9F, 226(a4)           ; 037188
        jsr     $0147D6.l               ; 03718E state code
        beq.s   $03719C                 ; 037194
        jmp     $0145F6.l               ; 037196
        movea.l 194(a4), a0             ; 03719C
        move.w  8(a0), 114(a4)          ; 0371A0
        jsr     $004D50.l               ; 0371A6
        jmp     $0145E4.l               ; 0371AC
