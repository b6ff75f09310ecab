; display object: the set-up variant (parameter 7, y 128) that skips the first
; two stores, the set-up that holds the other animations, and the handler that
; animates until the parent's byte +212 is set
        org     $050036
        move.w  #7, 114(a4)             ; 050036
        move.w  #128, 38(a4)            ; 05003C
        bra.s   $050050                 ; 050042
        move.w  #6, 114(a4)             ; 050044
        move.w  #64, 38(a4)             ; 05004A
        move.w  #$FFFF, 46(a4)          ; 050050
        move.w  #$0510, 44(a4)          ; 050056
        move.w  #160, 36(a4)            ; 05005C
        ori.b   #$10, 59(a4)            ; 050062
        move.w  #30, 112(a4)            ; 050068
        ori.b   #$80, $2785(a5)         ; 05006E
        move.l  #$0005007A, (a4)        ; 050074
        movea.l 132(a4), a3             ; 05007A
        tst.b   212(a3)                 ; 05007E
        beq.s   $050088                 ; 050082
        jmp     $2C2C.w                 ; 050084
        jsr     $4D50.w                 ; 050088
