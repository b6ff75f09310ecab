; frame words +122/+120 from entry D0 of the table at $055BDE
        org     $00D2A4
        bsr.w   $00E1C0                 ; 00D2A4
