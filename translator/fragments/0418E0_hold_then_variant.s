; at the hold: the variant from +212 (code from $0418E8 on); else the frame tail
        org     $0418E0
        tst.b   124(a4)                 ; 0418E0
        bpl.w   $0411F0                 ; 0418E4
