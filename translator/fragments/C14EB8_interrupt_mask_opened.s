; supervisor state with the interrupt mask opened (the word before it as the
; system ROM holds it)
        org     $C14EB8
        .word   $0002                   ; C14EB8
        move.w  #$2000, sr              ; C14EBA
