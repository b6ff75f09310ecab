; text printer with clipping: one cell per character from the column D0 and
; row D1, new lines on 13, cells outside $7022-$74DD skipped
        org     $006248
        filler  2                       ; 006248
        move.w  d1, d5                  ; 00624A
        lsl.w   #5, d0                  ; 00624C
        add.w   d1, d0                  ; 00624E
        addi.w  #$7002, d0              ; 006250
        swap    d0                      ; 006254
        move.w  d2, d0                  ; 006256 attribute
        move.b  (a0)+, d0               ; 006258 character
        cmpi.b  #$FF, d0                ; 00625A
        beq.w   $00629C                 ; 00625E
        cmpi.b  #13, d0                 ; 006262
        bne.w   $00627E                 ; 006266
        add.w   d3, d5                  ; 00626A new line
        move.w  d5, d1                  ; 00626C
        move.w  d4, d0                  ; 00626E
        lsl.w   #5, d0                  ; 006270
        add.w   d1, d0                  ; 006272
        addi.w  #$7002, d0              ; 006274
        swap    d0                      ; 006278
        move.w  d2, d0                  ; 00627A
        bra.s   $006258                 ; 00627C
        move.l  d0, d1                  ; 00627E
        swap    d1                      ; 006280 cell address
        cmpi.w  #$7021, d1              ; 006282
        bls.s   $006294                 ; 006286
        cmpi.w  #$74DD, d1              ; 006288
        bhi.s   $006294                 ; 00628C
        move.l  d0, $3C0000.l           ; 00628E
        addi.l  #$200000, d0            ; 006294 next column
        bra.s   $006258                 ; 00629A
        rts                             ; 00629C
