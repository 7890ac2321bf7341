#!/usr/bin/perl
# Sets a translated manual page up for groff in its language:
# - hyphenation by the language's own patterns where groff has them, else none, as the English
#   patterns it would use split the words in the wrong places;
# - in a page with Han text, a break point (\:) after each Han character or closing mark that
#   no closing mark follows, and ragged right: groff breaks lines only at blanks, Chinese has
#   none between its words, and a line without blanks cannot be stretched.
#   perl localize_page.pl CODE PAGE
use strict;
use warnings;
use open qw(:std :encoding(UTF-8));

my %patterns = (de => 'hyphen.den', fr => 'hyphen.fr');
my $closing = '\x{3001}\x{3002}\x{FF01}\x{FF09}\x{FF0C}\x{FF1A}\x{FF1B}\x{FF1F}\x{201D}\x{300D}\x{300F}';

@ARGV == 2 or die "usage: perl localize_page.pl CODE PAGE\n";
my ($code, $page) = @ARGV;
my $language = $code =~ s/_.*//r;
open my $in, '<', $page or die "$page: $!\n";
my @lines = <$in>;
close $in;
my $han = grep { /\p{sc=Han}/ } @lines;

my $setup = $patterns{$language} ? ".hla $language\n.hpf $patterns{$language}\n" : ".nh\n";
$setup .= ".ad l\n" if $han;
open my $out, '>', $page or die "$page: $!\n";
for (@lines) {
    # Text lines only: a control line's arguments stay as they are.
    s/(?<=\p{sc=Han}|[$closing])(?=[^\s$closing])/\\:/g if $han && !/^[.']/;
    print $out $_;
    print $out $setup if /^\.TH /;
}
close $out or die "$page: $!\n";
