; four-digit writer: the hundreds digit of D2 kept before the shift
        org     $006060
        andi.w  #$0F00, d2              ; 006060
