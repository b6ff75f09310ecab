; repeated hold: table $232542 (records of 16), each repeat request of
; +209 bit 7 counts word +200 down and starts it again; at 0 the table
; $232712 (records of 8) and the handler $039682
        org     $03962C
        andi.b  #$7F, 209(a4)           ; 03962C repeat request cleared
        lea     $232542.l, a0           ; 039632 hold table
        move.w  #$0010, d0              ; 039638 record size
        jsr     $1A980.l                ; 03963C
        move.w  #$FFFF, 210(a4)         ; 039642
        move.l  #$0003964E, (a4)        ; 039648
        jsr     $1AF72.l                ; 03964E hold positioning
        beq.w   $0389AE                 ; 039654 frame tail
        tst.b   209(a4)                 ; 039658 repeat request
        bpl.w   $0389AE                 ; 03965C frame tail
        subq.w  #1, 200(a4)             ; 039660 repeats left
        bne.s   $03962C                 ; 039664
        lea     $232712.l, a0           ; 039666 second hold table
        move.w  #8, d0                  ; 03966C record size
        jsr     $1A980.l                ; 039670
        move.w  #$FFFF, 210(a4)         ; 039676
        move.l  #$00039682, (a4)        ; 03967C
        jsr     $1AF72.l                ; 039682 hold positioning
