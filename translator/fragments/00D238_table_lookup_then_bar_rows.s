; lookup from the table at $055BDE, then the bar rows
        org     $00D238
        jsr     $00E1C0(pc)             ; 00D238
        bsr.w   $006D82                 ; 00D23C
