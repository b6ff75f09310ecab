; Second layout table: the row from bits 7-12 of D6.
        org     $C14DE8
        lsr.w   #7, d6                  ; C14DE8
        andi.w  #$01F0, d6              ; C14DEA
        lea     $C14DF6(pc,d6.w), a0    ; C14DEE
        bra.w   $C14D3A                 ; C14DF2
