; Display state: once the scene count is negative the record is marked
; (byte +144 := 1, which also stops an auxiliary record); then the parts.
        org     $05EEE8
        tst.w   $5D2(a5)                ; 05EEE8
        bpl.w   $05DDF6                 ; 05EEEC
        move.b  #1, 144(a4)             ; 05EEF0
        bra.w   $05DDF6                 ; 05EEF6
