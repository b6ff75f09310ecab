; spawn a child at offset 0, give it the kept handlers $04D982, then wait for
; the holding frame and go idle
        org     $04D900
        move.w  #0, d5                  ; 04D900
        move.w  #0, d6                  ; 04D904
        jsr     $01A7CA.l               ; 04D908 spawn child
        move.l  #$0004D982, 412(a1)     ; 04D90E
        move.l  #$0004D982, 416(a1)     ; 04D916
        move.l  #$0004D924, (a4)        ; 04D91E
        tst.b   124(a4)                 ; 04D924
        bpl.w   $04CB24                 ; 04D928
        jmp     $01ADE2.l               ; 04D92C idle
