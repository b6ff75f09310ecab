; screen-placed animation record: centred at 160,160 on layer bit 4 at full
; size with action 30/157; each frame it raises bit 1 of the mode byte and
; ends on its held frame (marking A5+$3180 for the others) or when another
; record has marked it; else the animation step and the display request
        org     $052658
        move.w  #160, 36(a4)            ; 052658
        move.w  #160, 38(a4)            ; 05265E
        ori.b   #$10, 59(a4)            ; 052664
        move.w  #$FFFF, 46(a4)          ; 05266A
        move.w  #30, 112(a4)            ; 052670
        move.w  #157, 114(a4)           ; 052676
        ori.b   #$80, $2785(a5)         ; 05267C
        move.l  #$00052688, (a4)        ; 052682
        ori.b   #2, $2785(a5)           ; 052688
        tst.b   124(a4)                 ; 05268E
        bpl.s   $0526A2                 ; 052692
        st      $3180(a5)               ; 052694
        andi.b  #$7F, $2785(a5)         ; 052698
        jmp     $2C2C.w                 ; 05269E
        tst.b   $3180(a5)               ; 0526A2
        bpl.s   $0526AC                 ; 0526A6
        jmp     $2C2C.w                 ; 0526A8
        jsr     $4D50.w                 ; 0526AC
        jmp     $5152.w                 ; 0526B0
