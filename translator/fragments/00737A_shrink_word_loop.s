; Per-column loop of the sprite shrink request: each column's shrink value
; (the horizontal scale in D2 less the profile byte at A1, none when
; negative) goes into the column width codes at +64 (index modulo 16) and,
; shifted to the high byte and ORed with D1, into the VRAM update block.
        org     $00737A
        lsr.w   #4, d2                  ; 00737A whole shrink 0-15
        moveq   #0, d4                  ; 00737C column index
column:
        move.w  d2, d3                  ; 00737E
        sub.b   (a1)+, d3               ; 007380 less the profile byte
        bmi.s   none                    ; 007382
        move.b  d3, -(a7)               ; 007384
        move.b  d3, $40(a4,d4.w)        ; 007386 column width code
        addq.w  #1, d4                  ; 00738A
        andi.w  #$000F, d4              ; 00738C
        move.w  (a7)+, d3               ; 007390 the value in the high byte
        clr.b   d3                      ; 007392
        bra.s   store                   ; 007394
none:
        clr.w   d3                      ; 007396
        clr.b   $40(a4,d4.w)            ; 007398
        addq.w  #1, d4                  ; 00739C
        andi.w  #$000F, d4              ; 00739E
store:
        or.w    d1, d3                  ; 0073A2
        move.w  d3, (a0)+               ; 0073A4
        dbra    d0, column              ; 0073A6
        move.l  a0, $38B6(a5)           ; 0073AA vram_update_ptr
        rts                             ; 0073AE
