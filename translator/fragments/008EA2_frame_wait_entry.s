; into the frame wait of the main loop
        org     $008EA2
        nop                             ; 008EA2
        bra.w   $008FA8                 ; 008EA4
