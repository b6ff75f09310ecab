; move check: the throw on command 4 (buttons of byte 127, the other fighter not airborne),
; then command 2 alone; the throw's continuation at $0197A6 tests the hit before it accepts
        org     $01976A
        ori.b   #$02, 6(a6)             ; 01976A
        btst    #0, 6(a6)               ; 019770
        beq.w   $0197B6                 ; 019776
        move.b  127(a3), d0             ; 01977A
        andi.b  #$40, d0                ; 01977E
        beq.w   $0197B6                 ; 019782
        movea.l 182(a4), a0             ; 019786
        btst    #1, 224(a0)             ; 01978A
        bne.w   $0197B6                 ; 019790
        move.l  #$0001742A, 408(a4)     ; 019794
        lea     $01A55A.l, a0           ; 01979C
        bsr.w   $017796                 ; 0197A2
        move.b  #2, $670D(a5)           ; 0197A6
        jsr     $3676.l                 ; 0197AC
        bne.w   $017AA0                 ; 0197B2
        ori.b   #$20, 5(a6)             ; 0197B6
        btst    #4, 5(a6)               ; 0197BC
        beq.w   $0197D2                 ; 0197C2
        move.l  #$0004368E, 408(a4)     ; 0197C6 its offset word $0198 reads as BCLR D0,(A0)+ from $0197CC
        bra.w   $017AA0                 ; 0197CE
        bra.w   $01A772                 ; 0197D2 on to the failure end
