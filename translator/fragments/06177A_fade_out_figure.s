; fade-out figure: set-up (variant $0119, centre 160,160, key $0300, full
; size, palette component A5+$590); the wait at $0617AA blinks it until the
; scene counter is 1, then 33 fade steps over the palette list $05E1AA and
; the end through the task free at $002C2C
        org     $06177A
        move.w  #$0119, 114(a4)         ; 06177A
        move.w  #$1F, 112(a4)           ; 061780
        move.w  #$A0, 24(a4)            ; 061786
        move.w  #$A0, 28(a4)            ; 06178C
        move.w  #$0300, 44(a4)          ; 061792
        move.w  #$FFFF, 46(a4)          ; 061798
        move.b  $590(a5), 48(a4)        ; 06179E
        move.l  #$000617AA, (a4)        ; 0617A4
        cmpi.w  #1, $5D2(a5)            ; 0617AA
        bne.s   $0617DE                 ; 0617B0
        move.w  #32, 210(a4)            ; 0617B2
        move.l  #$000617BE, (a4)        ; 0617B8
        subq.w  #2, 212(a4)             ; 0617BE
        move.w  212(a4), $5928(a5)      ; 0617C2
        lea     $05E1AA(pc), a0         ; 0617C8
        jsr     $4478.w                 ; 0617CC
        subq.w  #1, 210(a4)             ; 0617D0
        bpl.s   $0617DE                 ; 0617D4
        subq.w  #1, $5D2(a5)            ; 0617D6
        jmp     $2C2C.w                 ; 0617DA
        eori.b  #1, $D6(a4)             ; 0617DE
        bne.w   $05DDEE                 ; 0617E4
        rts                             ; 0617E8
