; blink: shown for 16 frames, hidden for 4, until the scene count is negative
        org     $05F356
        move.w  #16, 210(a4)            ; 05F356
        move.l  #$0005F362, (a4)        ; 05F35C
        subq.w  #1, 210(a4)             ; 05F362 shown
        bpl.s   $05F38C                 ; 05F366
        move.w  #4, 210(a4)             ; 05F368
        move.l  #$0005F374, (a4)        ; 05F36E
        subq.w  #1, 210(a4)             ; 05F374 hidden
        bpl.s   $05F37C                 ; 05F378
        bra.s   $05F356                 ; 05F37A
        tst.w   $5D2(a5)                ; 05F37C
        bmi.s   $05F384                 ; 05F380
        rts                             ; 05F382
        move.l  #$00002C2C, (a4)        ; 05F384 task end
        rts                             ; 05F38A
        tst.w   $5D2(a5)                ; 05F38C
        bpl.w   $05DDEE                 ; 05F390
        move.l  #$00002C2C, (a4)        ; 05F394 task end
        bra.w   $05DDEE                 ; 05F39A
