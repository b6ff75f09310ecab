; result controller: three side decisions, then the wait for four reports (flash off,
; eleven frames, then the next task $021DBE) or the wait for sixteen (parent's count := 1, end)
        org     $021B28
        bsr.w   $01FA22                 ; 021B28
        tst.w   d0                      ; 021B2C
        bne.s   $021B60                 ; 021B2E
        bsr.s   $021AD6                 ; 021B30
        tst.w   d0                      ; 021B32
        beq.s   $021B42                 ; 021B34
        bsr.w   $021958                 ; 021B36
        cmpi.b  #2, d0                  ; 021B3A
        bne.s   $021B42                 ; 021B3E
        bra.s   $021B60                 ; 021B40
        cmpi.b  #5, $2842(a5)           ; 021B42 play_mode
        bne.s   $021B56                 ; 021B48
        cmpi.b  #10, 1(a3)              ; 021B4A side block byte 1
        beq.s   $021B56                 ; 021B50
        bra.w   $021B60                 ; 021B52
        move.l  #$00021C92, (a4)        ; 021B56
        bra.w   $021C92                 ; 021B5C
        move.l  #$00021B66, (a4)        ; 021B60
        cmpi.b  #4, 209(a4)             ; 021B66 its immediate and offset read as ORI.B #$D1,D4 from $021B68
        beq.s   $021B70                 ; 021B6C
        rts                             ; 021B6E
        andi.b  #$FD, $2787(a5)         ; 021B70 palette_bank_flags
        clr.w   $5930(a5)               ; 021B76 backdrop_colour
        move.w  #10, 210(a4)            ; 021B7A
        move.l  #$00021B86, (a4)        ; 021B80
        subq.w  #1, 210(a4)             ; 021B86
        bmi.s   $021B8E                 ; 021B8A
        rts                             ; 021B8C
        lea     $021DBE(pc), a0         ; 021B8E
        nop                             ; 021B92
        move.w  #$3500, d0              ; 021B94
        jsr     $002BB8.l               ; 021B98
