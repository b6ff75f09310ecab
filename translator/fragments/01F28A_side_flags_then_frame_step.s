; Clears bits 5-6 of side_flags_c and bit 7 of side_flags_a, then the frame
; record's own step.
        org     $01F28A
        andi.b  #$9F, $283C(a5)         ; 01F28A
        andi.b  #$7F, $283A(a5)         ; 01F290
        lea     $500(a5), a4            ; 01F296 frame record
        bsr.w   $020052                 ; 01F29A
