        org     $C184F4
        bsr.w   $C18500                 ; C184F4 delay chain
