; digit cell pair: a blank for the digit 0 (D5 := 0), otherwise the digit's
; tile from the table at $00B376 (D5 := 1), in the buffers at A0 and A1
        org     $00B178
        filler  2                       ; 00B178
        beq.s   $00B192                 ; 00B17A
        lea     $00B376(pc), a3         ; 00B17C digit table
        nop                             ; 00B180
        move.b  0(a3,d2.w), d2          ; 00B182
        or.w    d2, d0                  ; 00B186
        or.w    d2, d1                  ; 00B188
        move.w  d0, (a0)+               ; 00B18A
        move.w  d1, (a1)+               ; 00B18C
        moveq   #1, d5                  ; 00B18E
        bra.s   $00B1A0                 ; 00B190
        moveq   #0, d5                  ; 00B192
        move.b  #$20, d0                ; 00B194 blank
        move.b  #$20, d1                ; 00B198
        move.w  d0, (a0)+               ; 00B19C
        move.w  d1, (a1)+               ; 00B19E
        rts                             ; 00B1A0
