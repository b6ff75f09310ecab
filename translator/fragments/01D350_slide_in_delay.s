; slide-in: the next x limit, off-screen position and speed by side, then a
; delay of 21 frames before the slide step at $01D516
        org     $01D350
        move.w  #20, 210(a4)            ; 01D350
        movea.l 198(a4), a2             ; 01D356
        addq.l  #2, a2                  ; 01D35A
        move.l  a2, 198(a4)             ; 01D35C
        move.w  #$FF00, 24(a4)          ; 01D360
        move.w  #16, 80(a4)             ; 01D366
        tst.b   368(a4)                 ; 01D36C
        beq.s   $01D37E                 ; 01D370
        move.w  #$0240, 24(a4)          ; 01D372
        move.w  #$FFF0, 80(a4)          ; 01D378
        move.l  #$0001D384, (a4)        ; 01D37E
        subq.w  #1, 210(a4)             ; 01D384
        bmi.s   $01D38C                 ; 01D388
        rts                             ; 01D38A
        move.l  #$0001D392, (a4)        ; 01D38C
        bsr.w   $01D516                 ; 01D392
