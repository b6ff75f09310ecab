; every second frame the attribute from the byte table at $02261A until $8C; then a countdown,
; the parent's table index counted up, and waits on the parent's index 3 and byte +208; the
; side flag bit 6 ends the task
        org     $02259E
        subq.w  #1, 210(a4)             ; 02259E
        bpl.w   $021500                 ; 0225A2
        moveq   #0, d0                  ; 0225A6
        move.b  206(a4), d0             ; 0225A8
        move.b  $02261A(pc,d0.w), 58(a4) ; 0225AC
        addq.b  #1, 206(a4)             ; 0225B2
        move.w  #1, 210(a4)             ; 0225B6
        cmpi.b  #$8C, 58(a4)            ; 0225BC
        bne.w   $021500                 ; 0225C2
        move.l  #$000225CC, (a4)        ; 0225C6
        subq.w  #1, 212(a4)             ; 0225CC
        bpl.w   $021500                 ; 0225D0
        movea.l 132(a4), a0             ; 0225D4
        addq.b  #1, 206(a0)             ; 0225D8
        move.l  #$000225E2, (a4)        ; 0225DC
        btst    #6, $283B(a5)           ; 0225E2
        bne.w   $022616                 ; 0225E8
        movea.l 132(a4), a0             ; 0225EC
        cmpi.b  #3, 206(a0)             ; 0225F0
        bne.w   $021500                 ; 0225F6
        move.l  #$00022600, (a4)        ; 0225FA
        btst    #6, $283B(a5)           ; 022600
        bne.w   $022616                 ; 022606
        movea.l 132(a4), a0             ; 02260A
        tst.b   208(a0)                 ; 02260E
        beq.w   $021500                 ; 022612
        jmp     $2C2C.w                 ; 022616
