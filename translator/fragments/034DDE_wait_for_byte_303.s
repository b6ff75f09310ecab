; until byte +303 is set the variant in word +216 restarted, then the kept
; handler resumed
        org     $034DDE
        tst.b   303(a4)                 ; 034DDE
        beq.w   $034DBA                 ; 034DE2
        bra.w   $03394E                 ; 034DE6
