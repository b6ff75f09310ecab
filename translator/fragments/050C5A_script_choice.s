; byte script of the record: none while +$D6 is negative; with side bits 0-1
; the mode code 9 to 11 gives the script $24DD4E and the companion task $050CDE;
; otherwise one of the four scripts at $050CCA at random
        org     $050C5A
        tst.w   $D6(a4)                 ; 050C5A
        bpl.s   $050C62                 ; 050C5E
        rts                             ; 050C60
        move.b  $283B(a5), d0           ; 050C62
        andi.b  #3, d0                  ; 050C66
        beq.s   $050C9E                 ; 050C6A
        bsr.w   $052DD0                 ; 050C6C mode code
        tst.w   d1                      ; 050C70
        bpl.s   $050C76                 ; 050C72
        rts                             ; 050C74
        subi.w  #9, d1                  ; 050C76
        cmpi.w  #2, d1                  ; 050C7A
        bls.s   $050C82                 ; 050C7E
        rts                             ; 050C80
        move.l  #$0024DD4E, 194(a4)     ; 050C82
        move.w  #$FFFF, $D6(a4)         ; 050C8A
        move.w  #$C000, d0              ; 050C90
        lea     $050CDE(pc), a0         ; 050C94
        jsr     $2BB8.w                 ; 050C98 companion task
        filler  2                       ; 050C9C
        jsr     $2B2C.w                 ; 050C9E random byte
        andi.w  #3, d0                  ; 050CA2
        add.w   d0, d0                  ; 050CA6
        add.w   d0, d0                  ; 050CA8
        lea     $050CCA(pc), a0         ; 050CAA
