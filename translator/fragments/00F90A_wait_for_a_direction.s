; stand and wait for a direction: the pending one-shot action on any
; direction bit; else the frame tail until the animation holds, then idle
        org     $00F90A
        move.l  #$0000F910, (a4)        ; 00F90A
        move.b  (a6), d0                ; 00F910 side input
        andi.b  #$0F, d0                ; 00F912 direction bits
        beq.w   $00F920                 ; 00F916
        jsr     $14A3C.l                ; 00F91A pending one-shot action
        tst.b   124(a4)                 ; 00F920 hold bit
        bpl.w   $00EB0A                 ; 00F924 frame tail
        bra.w   $00EBC6                 ; 00F928 idle start
        bra.w   $00EBC6                 ; 00F92C idle start
