; the card status bits
        org     $C1513E
        bsr.w   $C1597A                 ; C1513E
